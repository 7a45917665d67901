// The airport visualizer windows are added here.
